# What forms are framed and divided with.

# Dims the scene and blocks its touches. With `tap`, a touch closes the form, but not one that began as it opened.
# Name the node ModelBg. A form as wide as the canvas, which leaves only strips of a wider screen beside it, hides them
# with shade=92, so that no cut words of the page below show there.
# The words that say a tap outside closes the form lie where a player taps them, and as pop-ups close one after
# another, he may tap them once more after the last: so they lie over none of the main screen's buttons. At the top
# (hint=top), under its bars and above the battle's boss button; a window that reaches up to there has them higher,
# just above its ribbon on the usual screen (hint=above, `drop` below the screen's top), or, where even that room is
# not left, over the captain's power, between his portrait and the coins (hint=bar). They keep their height from the
# top on a taller screen, where the window stands lower. At the foot they lay over the furnace, and that tap forged:
# only a sheet that no player sees takes hint=bottom.
piece Dim tap=true shade=72 hint=top drop=110
  self fill | Image color=night/$shade | UIButtonSuper scaleAction=false pressedColor=white | ModelComp modelClose=$tap
  if hint == 'top'
    Hint: CloseWords top at=0,-110 inactive=${tap != 'true'}
  if hint == 'above'
    Hint: CloseWords top at=0,-$drop size=360,44 inactive=${tap != 'true'}
  if hint == 'bar'
    Hint: CloseWords top-left at=124,-12 size=250,42 inactive=${tap != 'true'}
  if hint == 'bottom'
    Hint: CloseWords bottom at=0,32 inactive=${tap != 'true'}

# On a band of its own, since it lies over the dimmed page below.
piece CloseWords
  self size=360,48 | Image sprite=Common/rounded color=night/88 touch=false
  Label fill=12,0,12,0 | Body color=cream key=Common_TapToClose

# A whole form: ModelBg, and in the middle the Window "Main". A window so tall that the words that say a tap outside
# closes it would lie behind its ribbon takes hint=above, or hint=bar where it leaves no room above it (see Dim).
piece Popup title= width=660 height=760 ribbon=blue close=true tap=true hint=top
  self fill
  ModelBg: Dim tap=$tap hint=$hint drop=${min(110, 667 - 72 - height // 2) if hint == 'above' else 110}
  Main: Window size=$width,$height title=$title ribbon=$ribbon close=$close
    slot

# The wooden frame with Title/TxtM_Title (unless ribbon=none) and Btn_Close (unless close=false, for a form that does not
# bind it). Children go into Body, which is 72 narrower and 120 lower than the frame (80 without a ribbon).
piece Window title= ribbon=blue close=true
  self size=660,760 | Image sprite=Common/panel
  Body fill=36,${36 if ribbon == 'none' else 76},36,44
    slot
  if ribbon != 'none'
    Title: Ribbon top at=0,28 size=*-170,92 color=$ribbon key=$title
      ~Label name=TxtM_Title
  if close
    Btn_Close: CloseButton top-right at=14,20

piece Ribbon color=blue key=
  self size=460,92 | Image sprite=Common/ribbon_$color touch=false
  Label fill=66,10,66,26 | Title key=$key

# The title of a group inside a form.
piece Plaque key=
  self size=300,44 | Image sprite=Common/heading touch=false
  Label fill=28,2,28,4 | Outlined key=$key

# A small flag on a corner: "New", "Worn".
piece Tag color=red key=
  self size=110,38 | Image sprite=Common/tag_$color touch=false
  Label fill=8,0,16,2 | Number key=$key

# look: card, card_gold, card_gray (raised); inset (sunken); wood; tip (a floating box); dark (over the world).
piece Panel look=card
  self | Image sprite=Common/panel_$look

piece Divider
  self size=*-20,14 | Image sprite=Common/divider touch=false

# Light behind a reward.
piece Rays color=yellow.light
  self size=420 | Icon sprite=Common/rays color=$color
