# A bank of clouds that sweeps over the screen. It is larger than any screen.
piece Curtain
  self size=1400,1700 | Image sprite=Overlay/sky touch=false
  Top top pivot=bottom at=0,-150 size=1400,420 | Image sprite=Overlay/cloud_bank touch=false
  Bottom bottom pivot=bottom at=0,150 size=1400,420 scale=1,-1 | Image sprite=Overlay/cloud_bank touch=false
  for x,y,s in -250,430,1.5 270,250,1.1 -330,-90,0.9 240,-330,1.7 -170,-520,1.1 60,600,0.8
    Puff$index at=$x,$y size=240,120 scale=$s | Icon sprite=Overlay/puff
  Balloon size=190,260 | Icon sprite=Overlay/balloon

form UIFlyForm
  bind Btn_GM Img_ToastBg TxtM_ToastContent TxtM_EContent Rect_Power Rect_PowerIcon TxtM_PowerAdd TxtM_PowerReduce
  bind Rect_Hero1 Rect_Hero2 Rect_Hero3 Rect_Ls
  # The icons that fly to the counters pass behind the lines below, whose words they would hide as they cross them.
  MainTaskReward fill | FlyingRewards
    MainTaskRewardPool size=0 inactive
      for i in 1..10
        Icon$i: TaskFlyItem
  # The lines rise from low on the screen, below what a form lists at its top, and above the toast. A chest's lines come
  # with the furnace's card, whose buttons end 207 above the foot: they rise beneath them.
  for name,y in RewardGoods,-40 FurnaceItem,-188
    $name bottom at=0,$y size=*,0 | ItemLines
      for i in 1..2
        Line$i: RewardLine
  HeroUpLevel fill | HeroGainLines
    for i in 1..3
      Rect_Hero$i: GainLine
  CombatPower fill inactive
    Rect_Power top at=0,-596 size=620,84 | Image sprite=Common/band color=night/80 touch=false | CanvasGroup
      Rect_PowerIcon pivot=left at=-110,0 size=64 | Icon sprite=Common/icon_power
      TxtM_PowerAdd pivot=left at=-45,0 size=300,60 | Title size=44 align=Left color=green.light text=+1200
      TxtM_PowerReduce pivot=left at=-45,0 size=300,60 inactive | Title size=44 align=Left color=red.light
  MainTaskFinish fill inactive
    MainTaskBox top at=0,-223 size=560,112 | Image sprite=Common/panel_card_gold touch=false
      Icon left at=22,2 size=76 | Icon sprite=Common/icon_diamond
      Done top-left at=112,-14 size=380,34 | Body size=24 color=good bold align=Left key=Overlay_TaskDone
      Desc bottom-left at=112,20 size=380,42 | Body align=Left
      Tick right at=-16,4 size=56 | Icon sprite=Common/icon_tick
  # The curtain sorts just below the prompts' group, so that a prompt to reconnect, which a change of scene may wait
  # on, is seen and tapped over it; the toasts and the rest stay above.
  LoadingScene fill inactive | Image color=white/0 | Animator clips=Curtain unscaled | Canvas overrideSorting=true order=-1050
    Rect_Ls size=750,1334
      Sheet: Curtain
  # It takes the touches for as long as it is up.
  EasyLoading fill inactive | Image color=white/0
    Image size=180 | Icon sprite=Overlay/wheel
    TxtM_EContent at=0,-110 size=600,44 | Outlined size=28
  # Low on the screen, above the hint to tap outside, so that it covers neither the tip, list or menu that it speaks of
  # nor a form's title.
  Toast fill inactive | Animator clips=Toast unscaled
    Img_ToastBg bottom at=0,112 size=640,72 | Image sprite=Common/panel_toast touch=false | CanvasGroup
      | VerticalLayoutGroup padding=28,18 expandWidth fitHeight | SizeFitter height
      TxtM_ToastContent size=584,36 | Label size=28 color=cream wrap text="Not enough diamonds"
  # A little below the middle of the right edge, where no centred window has its close button.
  GM fill inactive
    Btn_GM right at=0,-40 size=72 | Image sprite=Common/round_purple | UIButtonSuper | DraggableButton
      Label fill=0,0,0,6 | Outlined text=GM
