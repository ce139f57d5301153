# The settings of the automatic furnace: what it keeps, how many chests it opens at a time, and its start.

# A button that opens a list below it: the child Label shows the choice, the child Arrow turns while it is open.
piece PickButton
  self size=240,60 | Image sprite=Common/pulldown_1 | UIButtonSuper scaleAction=false
  Label fill=16,4,48,6 | Body size=24 align=Left rich=false text="Crit Damage"
  Arrow right at=-12,0 size=32 | Icon sprite=Common/glyph_down

# The list that opens below a PickButton.
piece PickList
  self top size=240,300 inactive | Image sprite=Common/rounded color=night borderScale=1.2 | RecyclingGrid columns=1 spacing=0,2 padding=8 align=Top

# A choice of one list.
piece PickCell
  self size=224,52 | Image color=white/0
  Img_Select fill | Image sprite=Common/rounded color=white/20 borderScale=0.6 touch=false
  TxtM_Name fill=14,0,14,2 | Outlined size=24 align=Left text="Crit Damage"

# A pair of attributes, either of which keeps a piece while its switch is on.
piece ConditionPair n=1
  self: Panel look=inset size=*,90
  Tog_IsOn0$n: Switch left at=6,0 on=true
  Btn_SwitchCondition0${n}1: PickButton left at=124,0 size=218,60
    ~Label name=TxtM_ConName0${n}1
    ~Arrow name=Img_Arrow0${n}1
  Btn_SwitchCondition0${n}2: PickButton right at=-10,0 size=218,60
    ~Label name=TxtM_ConName0${n}2
    ~Arrow name=Img_Arrow0${n}2

form UIFurnaceAutoForm: Popup title=Show_Text_10004 height=820 ribbon=red
  bind Btn_BgClose TxtM_Title Btn_SwitchQua Img_Arrow01 TxtM_QuaName Tog_IsOn01 Btn_SwitchCondition011 Img_Arrow011 \
       TxtM_ConName011 Btn_SwitchCondition012 Img_Arrow012 TxtM_ConName012 Tog_IsOn02 Btn_SwitchCondition021 \
       Img_Arrow021 TxtM_ConName021 Btn_SwitchCondition022 Img_Arrow022 TxtM_ConName022 Btn_SwitchNum Img_Arrow03 \
       TxtM_NumName Btn_Start Tog_Stop Btn_BgClose0 VGridV_QualitySelect VGridV_Condition VGridV_Condition1 \
       VGridV_Condition2 VGridV_Condition3 VGridV_Num
  ~Btn_Close name=Btn_BgClose
  Quality top size=*,76
    Caption left size=330,60 | Body align=Left wrap key=Show_Text_10005
    Btn_SwitchQua: PickButton right
      ~Label name=TxtM_QuaName | Label color=white outlineWidth=2.5 outlineColor=ink text=Rare
      ~Arrow name=Img_Arrow01
  Line1: Divider top at=0,-86
  Keep top at=0,-108 size=*,40 | Heading align=Left key=Show_Text_10007
  Pair1: ConditionPair top at=0,-152 n=1
  Or top at=0,-246 size=*,30 | Caption key=Auto_Or
  Pair2: ConditionPair top at=0,-280 n=2
  Line2: Divider top at=0,-384
  Batch top at=0,-402 size=*,76
    Caption left size=330,60 | Body align=Left key=Show_Text_10006
    Btn_SwitchNum: PickButton right
      ~Label name=TxtM_NumName
      ~Arrow name=Img_Arrow03
  Tog_Stop: Switch inactive
  Hint top at=0,-496 size=*,60 | Caption wrap key=Auto_Hint
  Btn_Start: BigButton bottom at=0,0 key=Button_Text_1001
  # Last, so that an open list lies over the rest.
  Btn_BgClose0: TouchArea fill=-2000 inactive | ModelComp
  VGridV_QualitySelect: PickList top-right at=0,-70 size=240,560
    SwitchQualityItem: PickCell cell | SwitchQualityItem
      bind SwitchQualityItem: Btn_Attru Img_Line Img_Select TxtM_Name
      Btn_Attru: TouchArea
      Img_Line bottom size=*-20,2 | Image color=white/15 touch=false
      ~TxtM_Name | Label color=white
  for grid,n,x in VGridV_Condition2,1,124 VGridV_Condition3,1,348 VGridV_Condition1,2,124 VGridV_Condition,2,348
    $grid: PickList top-left at=$x,${-152 - 75 if n == 1 else -280 - 75}
      SwitchConditionItem: PickCell cell | SwitchConditionItem
        bind SwitchConditionItem: Btn_Attru Img_Select TxtM_Name
        Btn_Attru: TouchArea
  VGridV_Num: PickList top-right pivot=1,0 at=0,-410 size=240,396
    SwitchNumItem: PickCell cell | SwitchNumItem
      bind SwitchNumItem: Img_Select Btn_Select Img_Lock TxtM_Name
      Btn_Select: TouchArea
      Img_Lock right at=-10,0 size=30,34 inactive | Icon sprite=Common/suo_2
