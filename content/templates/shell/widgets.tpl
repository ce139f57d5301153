# An ItemCell that code fills, and that opens the item's tip. It may be given any square size.
piece GoodsItem
  self: ItemCell icon=Common/icon_coin count=1200 | UIButtonSuper graphic=@Img_Quality | GoodsItem
  bind GoodsItem: Btn_Item=. Img_Quatity=Img_Quality Img_Icon TxtM_Count

# An item cell with its name below it. The finger takes the name too, so that the tip that a tap opens hangs below the
# names of the row and leaves those of the neighbours in sight.
piece NamedGoodsItem
  self size=112,150 | Image color=white/0 | UIButtonSuper graphic=@Img_Quality | GoodsItem
  bind GoodsItem: Btn_Item=. Img_Quatity=Cell/Img_Quality Img_Icon=Cell/Img_Icon TxtM_Count=Cell/TxtM_Count
  Cell: ItemCell top icon=Common/icon_coin count=1200
  Name bottom size=116,30 | Outlined size=22 minSize=14 text=Coins

# The node is the area that takes the finger; the stick rests at x,y from the middle of its lower edge.
piece Stick x=0 y=200 radius=70 dynamic=true free=false autoHide=false
  self | Image color=white/0
  Parts fill
    BackGround bottom pivot=0.5,0.5 at=$x,$y size=200 | Icon sprite=Overlay/stick_base
      Direction size=0 inactive
        Arrow at=0,118 size=80,40 | Icon sprite=Overlay/stick_arrow
    Handle bottom pivot=0.5,0.5 at=$x,$y size=96 | Icon sprite=Overlay/stick_handle
  | Joystick maxRadius=$radius dynamic=$dynamic free=$free autoHide=$autoHide \
    backGround=@BackGround handle=@Handle directionArrow=@Direction joyParent=@Parts
