#!/usr/bin/env bash
# Without a display, or with a graphics driver that lacks OpenGL ES 3, the client says why in one line and fails.
# Arguments: the client and a folder for its data.
set -u
failed=0
for setting in "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER" "SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=2.0"; do
    # shellcheck disable=SC2086 # the setting is several words
    said=$(env $setting "$1" --data "$2" 2>&1)
    status=$?
    # A status above 125 is a crash or a signal; a second line would be noise around the reason.
    if ((status == 0 || status > 125)) || [[ $said != "vantor: "* || $said == *$'\n'* ]]; then
        echo "With $setting the client ended with $status and said: $said"
        failed=1
    fi
done
exit $failed
