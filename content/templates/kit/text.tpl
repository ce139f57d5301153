# Text styles. All but Paragraph stay on one line and shrink to fit it.

# Dark, on parchment.
style Heading   Label size=30 minSize=22 color=text bold
style Body      Label size=26 minSize=22 color=text
style Paragraph Label size=26 minSize=22 color=text wrap align=TopLeft
style Caption   Label size=22 color=muted.dark

# Light with an outline: on buttons, ribbons, pictures and the world.
style Outlined  Label size=26 minSize=22 color=white outlineWidth=3 outlineColor=ink
style Number    Outlined size=22 outlineWidth=2.5
style Action    Outlined size=30 shadowOffset=0,-2 shadowColor=ink
style Title     Action size=36 minSize=24 outlineWidth=3.5
style Display   Action size=56 minSize=36 outlineWidth=5 shadowOffset=0,-4 gradientColors=[cream cream yellow yellow]

# A picture that keeps its shape and lets touches through.
style Icon Image keepAspect touch=false
