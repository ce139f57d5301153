# The heroes' figures: in a form, where each is centred in 280 x 380, and beside the ship while it casts; and their
# pictures, head and shoulders, for cards and results.

for id in 1000 3001 3002 4003 5003 5007 5009 6003 6005 7006 8006
  entity HeroUI/$id size=280,380
    model at=0,-165 size=0 | SkeletonGraphic rig=Hero/$id play=idle touch=false

  entity HeroScene/$id
    model at=0,0,-1 rotate=90,0,0 | SkeletonRenderer rig=Hero/$id play=idle sortingLayer=RoleTop

for id in 3001 3002 4003 5003 5007 5009 6003 6005 7006 8006
  entity HeroView/$id size=300,380 | Image sprite=HeroPic/$id touch=false
