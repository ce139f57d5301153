# The cells that show a side cannon.

# The frame, picture and type badge that they all have.
piece CannonFace frame=Img_Quatity
  $frame fill | Image sprite=CommonFrame/icon_pzk_std_4
  Img_Icon fill=10 | Icon sprite=UIGoods/item_icon_81004
  Img_Info top-left at=-6,6 size=42 | Icon sprite=Common/icon_pzk_jb_2
    Img_InfoJue fill | Icon sprite=Common/icon_pzk_jb_2.1
    TxtM_Info fill inactive | Number

# A cannon of the list, or a slot. Its hosts decide which buttons it shows.
piece CannonCell
  self size=164,156 | UISideCannon_OverviewCell strSpriteName=empty_slot
  bind UISideCannon_OverviewCell: Btn_Item Img_Icon Img_Info TxtM_Info Img_InfoJue Btn_Lock Rect_Battle Btn_Start Btn_Add \
       Btn_BattleCannon Btn_Replace Img_Red TxtM_Name TxtM_Level
  Face: CannonFace frame=Btn_Item top at=0,-8 size=116
    ~Btn_Item | UIButtonSuper scaleAction=false disabledColor=white
    TxtM_Level bottom at=0,6 size=*-18,28 | Number align=Left text="Lv.20"
    Rect_Battle: Selection inactive
    Btn_BattleCannon: TouchArea inactive
    Btn_Lock: Locked inactive | Image touch | UIButtonSuper scaleAction=false
    Btn_Add: RoundButton bottom-right at=28,-4 size=64 color=green glyph=plus inactive
    Btn_Start: RoundButton bottom-right at=28,-4 size=64 color=red glyph=minus inactive
    Btn_Replace: RoundButton size=76 color=orange glyph=refresh inactive
    Img_Red top-right at=8,8 size=32 inactive | Icon sprite=Common/badge
  TxtM_Name bottom size=*+6,30 | Caption color=text minSize=17 text=Blunderbuss

# The two cannon slots and the four intensifier slots.
piece CannonSlots count=2
  self size=${count*166},156
  for i in 1..$count
    Slot$i: CannonCell left at=${(i-1)*166},0

piece CannonView
  self: CannonFace frame=Btn_Item size=132 | UISideCannon_ViewCell strSpriteName=panel_inset
  bind UISideCannon_ViewCell: Btn_Item Img_Icon TxtM_Level Img_Info TxtM_Info Img_InfoJue
  ~Btn_Item | UIButtonSuper scaleAction=false
  TxtM_Level bottom at=0,7 size=*-22,28 | Number align=Left text="Lv.20"

# A value before and after a change; the breakthrough form's lines are of a class of their own.
piece AttributeItem class=UIPartner_AttributeItem
  self size=540,48 | $class
  bind $class: Rect_Game TxtM_Title TxtM_OldNum TxtM_NewNum Img_Icon
  Rect_Game: Panel fill | Image touch=false borderScale=0.6
    TxtM_Title anchor=0.03,0,0.48,1 | Body align=Left text="Cannon Damage"
    TxtM_OldNum anchor=0.48,0,0.69,1 | Body align=Right text=120.00%
    Img_Icon anchor=0.735,0.5 size=30 | Icon sprite=Common/icon_next
    TxtM_NewNum anchor=0.78,0,0.99,1 | Body align=Left color=good text=130.00%

# An attribute's name and its value.
piece AttributeLine
  self size=540,48 | EquipmentPreset_Item
  bind EquipmentPreset_Item: TxtM_Title TxtM_Num
  Row: Panel fill | Image touch=false borderScale=0.6
    TxtM_Title anchor=0.04,0,0.62,1 | Body align=Left text="Attack"
    TxtM_Num anchor=0.62,0,0.96,1 | Body align=Right color=good text=15.50%

# No form uses it: the card of a new cannon fills its own widgets.
template UI/Cells/SideCannonNewGetGoodsItem size=200,240 | SideCannonNewGetGoodsItem
  bind Btn_Item=Face Img_Quatity Img_Icon TxtM_Count Img_Info TxtM_Info Img_InfoJue TxtM_Name TxtM_Dect
  Face: CannonFace top size=132 | UIButtonSuper
    TxtM_Count bottom at=0,7 size=*-22,28 | Number align=Right
  TxtM_Name at=0,-30 size=*,32 | Outlined
  TxtM_Dect bottom size=*,72 | Paragraph color=cream align=Top
