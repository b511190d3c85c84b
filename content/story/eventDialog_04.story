# Pine Pathway.

[before 1]
grinchbear_angry           | right | My pines, my presents, my snowballs. Go away!
princess_happy             | left  | Has nobody invited you to anything this winter?
grinchbear_rude            | right | Hmph. Win five levels in a row and I might answer. Duck!

[after 5]
grinchbear_sad             | right | Nobody ever played snowballs with me for so long.
princess_cheerful          | left  | Same time next year?
grinchbear_happy           | right | Take the presents. And bring mittens.
