# The scenery of the battle maps. A map's description (content/data/maps.data) places each item and its first sprite.

entity Focus/Focus

for map,names in Meadow,"ground landmark_1 landmark_2 isle_2 isle_3 isle_4" \
                 Canyon,"ground landmark_1 landmark_2 isle_1 isle_2 isle_3 isle_4" \
                 Glacier,"ground landmark_1 landmark_2 isle_1 isle_2 isle_3 isle_4" \
                 Vault,"ground landmark_1 isle_1 isle_2 ring"
  for name in $names
    entity Map/$map/$name
      model | SpriteRenderer sprite=Map$map/$name

for map,haze in Meadow,white/62 Canyon,#ffd9b8/40 Glacier,#a9c4f2/26 Vault,#e3b4dc/34
  entity Map/$map/bit | Animator clips=Scenery play=bob
    Drift
      model | SpriteRenderer sprite=Map$map/bit
  for n in 1..3
    entity Map/$map/cloud_$n | Animator clips=Scenery play=drift_$n
      Drift
        model | SpriteRenderer sprite=MapSky/cloud_$n color=$haze

entity Map/Meadow/isle_1 | Animator clips=Windmill play=turn
  model | SpriteRenderer sprite=MapMeadow/isle_1
    Sails at=0,2.15,-0.05 | SpriteRenderer sprite=MapMeadow/sails sortingLayer=Ground order=-49

entity Map/Glacier/aurora | Animator clips=Scenery play=drift_2
  Drift
    model | SpriteRenderer sprite=MapGlacier/aurora

entity Map/Vault/brazier | Animator clips=Brazier play=burn
  model | SpriteRenderer sprite=MapVault/brazier
    Glow at=0,1.3 scale=1.3 | SpriteRenderer sprite=MapSky/glow color=#ffc070/45 sortingLayer=Ground
    Flame at=0,1 | SpriteRenderer sprite=MapVault/flame sortingLayer=Ground order=1

# The clouds of a change of map. They hang in front of the camera, and are wide enough for any screen.
entity Effect/common/Effect_zc | Animator clips=LevelChange
  Cover inactive at=0,0,4
    Veil | SpriteRenderer sprite=MapSky/veil size=40,20 color=#dcedfa sortingLayer=EffectScreen
    for i in 0..11
      Billow$i at=${(2.2 - i // 8 * 1.3) * cos(i * 45 * (1 + i // 8) + 20)},${(3.8 - i // 8 * 2.4) * sin(i * 45 * (1 + i // 8) + 20)} \
               scale=${0.75 + i % 3 * 0.12} | SpriteRenderer sprite=MapSky/billow flipX=${i % 2 == 0} sortingLayer=EffectScreen order=${12 - i}
