# Small displays that many forms share.

# An item in its quality frame, with the children Img_Quality, Img_Icon and TxtM_Count. It may be given any square size.
piece ItemCell quality=1 icon= count=
  self size=112
  Img_Quality fill | Image sprite=CommonFrame/icon_pzk_std_$quality
  Img_Icon anchor=0.12,0.13,0.88,0.89 | Icon sprite=$icon
  TxtM_Count bottom at=0,7 size=*-22,28 | Number align=Right text=$count

# Marks the chosen cell.
piece Selection
  self fill=-8 | Image sprite=Common/selected touch=false

# Covers what is still locked.
piece Locked
  self fill=3 | Image sprite=Common/rounded color=night/55 borderScale=1.3 touch=false
  Padlock size=46,52 | Icon sprite=Common/suo_2

# The red dot on a corner. With `path`, it follows that red-point key.
piece Badge path= count=false
  self top-right at=8,8 size=36
  ImgRed fill | Image sprite=Common/badge touch=false
    TxtMCount fill=-6,0 inactive=${count != 'true'} | Number outlineWidth=2
  if path
    | RedPointUI redPointKey=$path showCount=$count

# An amount with its icon, over the world or on a panel: the children Icon and Label.
piece Counter icon=Common/icon_coin text=0
  self size=170,44 | Image sprite=Common/panel_dark
  Icon left at=-12,0 size=54 | Icon sprite=$icon
  Label fill=44,0,12,0 | Outlined size=24 text=$text
