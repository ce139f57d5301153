# The overlay's floating lines and flying icons. Code places them; how many there are is decided here.

# Solid and as high as the icons that fly to the counters behind it, which it hides wholly as they cross its words.
piece RewardLine
  self size=620,64 inactive | Image sprite=Common/band_line color=night touch=false
  ImgIcon pivot=left size=55 | Icon sprite=UIGoods/item_icon_10002
  txt pivot=left size=100,44 | Outlined size=28 align=Left | SizeFitter width

piece GainLine
  self size=200,44 inactive
  txtAttribute pivot=left size=100,44 | Outlined size=28 color=green.light align=Left | SizeFitter width

piece TaskFlyItem
  self size=64 | TaskFlyItem
  bind Img_Icon
  Trail size=10 | ParticleSystem rate=40 loop world life=0.25,0.45 speed=10,60 size=18,34 sizes=[1 0] \
      sprites=[Common/sparkle] startColors=[yellow cream] autoPlay=false unscaled
  Img_Icon fill | Icon sprite=UIGoods/item_icon_10001
