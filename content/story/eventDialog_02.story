# Trick or Treat Trail.

[before 1]
pumpking_rude              | right | I am the Pumpking! Walk my trail without one stumble, if you dare.
princess_happy             | left  | Is that a trick or a treat?
pumpking_cheerful          | right | Five tricks. Then a treat.

[after 5]
pumpking_happy             | right | Well played! Take my lanterns. I'm bright enough without them.
