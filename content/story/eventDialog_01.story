# The Floating Islands.

[before 1]
cloud_excited              | right | The Floating Islands are drifting by, with a tree full of boosters on top!
princess_excited           | left  | Let's hop across!
cloud_confused             | right | Carefully, though. Lose one level, and it's a long way down.

[after 4]
cloud_cheerful             | right | Not one slip! Give that tree a shake.
