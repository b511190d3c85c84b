# Turkey Trail.

[before 1]
cow_surprised              | right | The turkeys have run off with the harvest supper!
princess_confused          | left  | Can you blame them?
cow_happy                  | right | It's nut roast! Follow the trail, and don't lose a level or you'll lose them.

[after 4]
cow_cheerful               | right | Supper is saved, and the turkeys are staying for pie. These are for you!
