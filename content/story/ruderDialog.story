# The story of the main map. A line is: speaker_expression | side | text, and perhaps | tint.
# The cat's first line in a [during] scene waits for the move that the level's layout marks.

# Sprinkle Meadow
# A new player goes from the title straight into level 1, so the story is set up after it.
[before 1]
princess_surprised         | left  | Jubbies, all over the lawn! Quick, cat, help me catch them.

[during 1]
cat                        | top   | Swap these two to line up three red jubbies.
cat                        | top   | Purrfect. Collect the jubbies shown up here before your moves run out.

[after 1]
queen_surprised            | right | Princess! Somebody left the jubby jar open, and they have all rolled away!
princess_confused          | left  | Somebody? I only wanted to say goodnight to them.
queen_sad                  | right | Without jubbies there will be no Starlight Feast.
princess_excited           | left  | Then I'll fetch them all back. I have a pocketful already!
queen_happy                | right | It is downhill all the way, dear. Take a scarf.

[during 2]
cat                        | top   | Line up four to make a striped jubby.
cat                        | top   | Match it, and it sweeps a whole row or column. Set off two!

[during 3]
cat                        | top   | Match five round a corner to make a bomb.
cat                        | top   | Match the bomb to blast everything near it. Mind my whiskers.

[during 4]
cat                        | top   | Five in a row make a rainbow. Try it!
cat                        | top   | Swap the rainbow with any jubby to collect all of that colour.

[during 5]
cat                        | top   | Specials are better together. Swap these two!
cat                        | top   | Every pair does something different. I'll be under the table.

[during 6]
cat                        | top   | Ugh, jelly. Make a match on top of it to wipe it up.
cat                        | top   | Now the rest. I would help, but I've just washed my paws.

[during 8]
cat                        | top   | Wrapped jubbies can't move. Match them to unwrap them.

[before 9]
bear_rude                  | right | Halt! I am Bruno, terror of the meadow. Hand over your sweets! | 60;193;255
princess_happy             | left  | You could just say please.
bear_confused              | right | Does that work? | 60;193;255

[after 9]
bear_happy                 | right | Please and thank you! This is much easier than being a terror. | 60;193;255
princess_cheerful          | left  | Come with us, Bruno. There's a feast at the end of the road.

# Berry Orchard
[before 10]
princess_excited           | left  | Berry Orchard! It smells like jam on a Sunday.
bear_confused              | right | Half of my berries have started giggling, Princess.
princess_happy             | left  | Those are jubbies. I'll take them off your hands.

[during 11]
cat                        | top   | These are wrapped twice, so they take two matches.

[before 13]
bear_sad                   | right | With all this giggling, I haven't picked a single berry for my jam. | 220;66;199
princess_happy             | left  | I'll keep an eye out for some on the way.

[during 14]
cat                        | top   | Make a match beside the grass to mow it.

[during 17]
cat                        | top   | This order is for specials. They count when they go off, so swap these!

[during 20]
cat                        | top   | Gears are hiding in this lawn. Match beside the grass to look.
cat                        | top   | Uncover all of a gear to collect it.

[after 27]
burger_surprised           | right | Don't eat me! I'm not the picnic, I'm ON a picnic!
princess_surprised         | left  | I wasn't going to! Who are you?
burger_cheerful            | right | Bandito. I run a diner down the road. May I roll along with you?

# Milkshake Farm
[before 28]
cow_sad                    | right | Oh, Princess. The hens are sitting on jubbies, and the eggs are everywhere.
princess_confused          | left  | And why are you jumping up and down?
cow_cheerful               | right | How did you think milkshakes were made?

[during 28]
cat                        | top   | Match beside the eggs to collect them.

[during 36]
cat                        | top   | Match these three. And mind the straw walls!
cat                        | top   | Nothing can be swapped through a wall, or fall through one.

[after 42]
hans_happy                 | right | Forty churns of milk, please. I'm Bean, and I'm baking a house.
princess_surprised         | left  | A whole house?
hans_cheerful              | right | Just a small one. Help me carry these and I'll bake for your feast!

# Cookie Dunes
[before 43]
merchant_excited           | right | Welcome to the Cookie Dunes! May I sell you some crumbs?
princess_confused          | left  | The whole desert is crumbs.
merchant_rude              | right | Yes, business is slow. Help me with my cactuses instead?

[during 43]
cat                        | top   | Clear the way under the cactus to drop it into a basket.

[during 55]
cat                        | top   | Match beside a chest to shake some coins out.
cat                        | top   | Coins match like jubbies. And the chests never run dry!

[after 63]
ghost_sad                  | right | Boo. Sorry. I'm Inky. I've been haunting this dune for a week.
princess_happy             | left  | That was a very good boo. Are you lost?
ghost_happy                | right | Terribly. Could I float behind you as far as Licorice Manor?

# Gumdrop Woods
[before 64]
bunny_angry                | right | Bugs! In my burrow! They've eaten the doormat!
princess_confused          | left  | Was it made of gumdrops?
bunny_sad                  | right | Everything here is made of gumdrops.

[during 64]
cat                        | top   | Drop the bug into a basket at the bottom.
cat                        | top   | Be quick with the others. They wander off after every move.

[during 73]
cat                        | top   | Match beside this spiral, and see what it does.
cat                        | top   | It wraps up its neighbours! Next time, let's tiptoe round.

[after 80]
bee_angry                  | right | Put me down! I am not a bug, I am Bumball. I am a professional!
princess_surprised         | left  | I'm so sorry. Would an invitation to a feast make up for it?
bee_happy                  | right | Will there be flowers? Then I shall bring the honey.

# Sherbet Shore
[before 81]
laslo_cheerful             | right | Ahoy! Laslo here, keeper of the lighthouse. Lovely day for a paddle!
princess_happy             | left  | Have you seen any jubbies?
laslo_excited              | right | Seen them? They've taken all the deck chairs!

[during 81]
cat                        | top   | Match beside this blocker. Stand well back.
cat                        | top   | It wraps its whole row. The upright ones wrap a column.

[after 100]
jubberwok_angry            | right | BEHOLD THE DREADFUL JWOK!
princess_cheerful          | left  | Hello, Jwok. Did you build that sandcastle? It's beautiful.
jubberwok_happy            | right | Oh! Do you think so? Nobody ever stays long enough to look.

# Soda Sea
[before 101]
fish_surprised             | right | A princess! How are you breathing down here?
princess_cheerful          | left  | It's mostly bubbles. Hic!
fish_happy                 | right | You get used to the hiccups. Your jubbies are fizzing off that way.

[during 101]
cat                        | top   | A jubby in a bubble! Match it to pop it.
cat                        | top   | Bubbles rise with every move. Catch them before they float away.

[after 121]
monkey_excited             | right | Gladys, the great explorer! I have discovered the jungle!
princess_confused          | left  | This is the bottom of the sea.
monkey_confused            | right | That would explain the damp. Perhaps you had better hold the map.

# Jelly Bog
[before 122]
frog_rude                  | right | Before you ask: no, I am not a prince.
princess_happy             | left  | I was going to ask why the jelly is green.
frog_sad                   | right | It's gone off. Don't let your jubbies sit in it.

[during 122]
cat                        | top   | Match on the poison jelly to clear it.
cat                        | top   | A jubby that sits in it for three moves gets sick, and doesn't count.

[after 139]
frog_happy                 | right | My bog wobbles again! I could kiss you. But let's not risk it.

# Crystal Mines
[before 140]
worm_cheerful              | right | Mind your head! I dug these tunnels to fit me.
princess_excited           | left  | Look at all the sugar crystals!
worm_happy                 | right | And that's just the top. The really old things are further down.

[during 140]
cat                        | top   | Match beside the dirt to dig. Each crystal takes one more match.

[during 146]
cat                        | top   | There are bones down there. Start digging!
cat                        | top   | Uncover a whole bone to collect it. What do dogs see in this?

[after 157]
worm_excited               | right | A whole Liquoraptor! I'll bring it to the feast. It won't eat much.

# Honey Hollow
[before 158]
bee_excited                | right | Home, sweet home! And I do mean sweet.
bee_surprised              | right | The combs are empty! What has everybody been doing?
princess_happy             | left  | Playing with jubbies, by the look of it. Let's fill them up.

[during 158]
cat                        | top   | A honeycomb eats jubbies of its own colour. Drop this one in!
cat                        | top   | Feed it four, and it bursts like a rainbow.

[after 174]
bee_cheerful               | right | Two hundred jars for the feast. Now that is professional.

# Burger Boulevard
[before 175]
burger_surprised           | right | Look at the queue! I was only gone for a hundred and fifty levels!
princess_excited           | left  | Hand me an apron, Bandito.

[during 175]
cat                        | top   | Match beside a burger to add a layer.
cat                        | top   | Stack it to the top, then match once more to serve it.

[after 189]
burger_happy               | right | Everybody's fed, and nobody nibbled me. Best day ever.

# Peanut Jungle
[before 190]
monkey_excited             | right | A new land! I shall name it Gladysland!
princess_confused          | left  | There's a door here with your name on it.
monkey_cheerful            | right | So that's where I left my house. Peanut?

[during 190]
cat                        | top   | Match three peanuts, and they turn into peanut butter.
cat                        | top   | Then match on top of the butter to collect it.

[after 209]
monkey_happy               | right | The glacier? I say it is that way, so you had better go this way.

# Sorbet Glacier
[before 210]
snomn_cheerful             | right | Welcome! Can I offer you a nice cold drink? A cold seat? A cold?
princess_happy             | left  | No, thank you. Mother was right about the scarf.

[during 210]
cat                        | top   | Frozen solid! Match beside the ice to break it.
cat                        | top   | Ice spreads after every move that breaks none. Brrr.

[after 227]
snomn_sad                  | right | I'd love to come to the feast. Will there be candles?
princess_cheerful          | left  | You can sit next to the ice cream.

# Gingerbread Village
[before 228]
hans_sad                   | right | I finished the house, and now I can't find it under the snow.
princess_confused          | left  | Are you sure that isn't icing?
hans_rude                  | right | I've licked half the street, dear. It's snow.

[during 228]
cat                        | top   | Match beside the snow to sweep it away.

[after 247]
hans_cheerful              | right | There it is! Do come in. Wipe your feet, and don't eat the stairs.

# Toffee Works
[before 248]
ring_surprised             | right | Stop the machines! There are jubbies on the belts!
princess_confused          | left  | Where is the off switch?
ring_sad                   | right | We made it out of toffee. It's stuck.

[during 248]
cat                        | top   | Make a match, and watch the track.
cat                        | top   | It carries its jubbies one step after every move.

[during 258]
cat                        | top   | These two tracks are linked. Make a move and see.
cat                        | top   | What leaves by the end of one comes in on the other.

[after 267]
ring_cheerful              | right | Running like clockwork! I've been going round in circles for days.

# Licorice Manor
[before 268]
ghost_excited              | right | My manor! Just as gloomy as I left it!
princess_surprised         | left  | Inky, something moved under that sheet.
ghost_confused             | right | That's either a jubby or my aunt.

[during 268]
cat                        | top   | Anything might be hiding under this grass. Take a peek.

[after 283]
ghost_happy                | right | It was my aunt. She'd love to come too.

# Candyfloss Caves
[before 284]
spider_cheerful            | right | Do excuse the webs. I spin when I'm nervous, and I have guests.
princess_happy             | left  | They're delicious! And what a smart bow tie.
spider_happy               | right | Thank you. My brother at the fair won't wear his.

[after 301]
spider_excited             | right | I've spun you a tablecloth! Try not to eat it before the feast.

# Cocoa Volcano
[before 302]
jubberwok_sad              | right | I may have left the cocoa on when I went to the beach.
princess_surprised         | left  | Jwok, the whole mountain is boiling over!
jubberwok_confused         | right | Shall I fetch some marshmallows?

[after 324]
jubberwok_cheerful         | right | Just a gentle simmer now. Cocoa for everyone!

# Lollipop Fair
[before 325]
spiderbowtieless_excited   | right | Roll up, roll up! Eight games at once, and I run them all!
princess_happy             | left  | Your brother says to put your bow tie on.
spiderbowtieless_rude      | right | Win every lollipop at the fair, and I'll think about it.

[during 325]
cat                        | top   | Match a lollipop's own colour beside it to win it. Blasts work too.

[after 347]
spiderbowtieless_sad       | right | Every last one. Oh, very well. But only for the feast.

# Sugarplum Gardens
[before 348]
sugarplum_happy            | right | Softly, Princess. The blossoms are having their nap.
princess_sad               | left  | I could do with one too. What if I never find them all?
sugarplum_cheerful         | right | Look behind you. You set out with a cat, and now you have a parade.

[after 362]
sugarplum_excited          | right | The last jubbies went up. Here's a pinch of fairy sugar. Hold on to the cat!

# Marshmallow Skies
[before 363]
cloud_surprised            | right | Oof! Who's that bouncing on my head?
princess_cheerful          | left  | Sorry! We're on our way to the Starlight Palace.
cloud_happy                | right | Pick these jubbies out of my fluff and I'll give you a lift. They tickle.

[after 383]
cloud_cheerful             | right | Last stop, Starlight Palace! Please take all your bears with you.

# Starlight Palace
[before 384]
queen_excited              | right | There you are! And who are all these people?
princess_happy             | left  | Just a few friends. I may have invited the whole kingdom.
queen_cheerful             | right | Then we shall need more chairs. Quickly now, the stars are coming out!

[before 401]
bear_excited               | right | Only one more, Princess! Please. And thank you. | 60;193;255
princess_excited           | left  | All together, everyone!

[after 401]
queen_happy                | right | Every jubby is home, and I have never seen such a feast.
queen_cheerful             | right | I am almost glad that somebody left the jar open.
princess_cheerful          | left  | So am I. Goodnight, friends. Goodnight, jubbies.
queen_surprised            | right | Princess? You did put the lid back on?
princess_surprised         | left  | Oh.
