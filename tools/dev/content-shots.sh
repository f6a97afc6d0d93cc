#!/usr/bin/env bash
# Screenshots of everything the art and the story show, for comparing pictures before and after
# a change of assets/: every page of every scene (each scene reached with a warp and paged through
# until it leaves the story), the match introduction, the match and its result, the retry screen,
# the gallery with all five CGs unlocked, and each CG in the gallery view, also enlarged to 2x.
#   tools/dev/content-shots.sh BUILD_DIR OUT_DIR
# Shots are named by scene and page: OUT_DIR/pages/maid_1-03.png is the third page of "*maid_1"
# (the first shot of a scene is its first page after the wipe); OUT_DIR/screens/*.png and
# OUT_DIR/cg/cgN.png, cgN-2x.png hold the rest. Make the "before" set from an unmodified build,
# the "after" set from the changed one, and look at them side by side.
set -euo pipefail
build=$(cd "${1:?build dir}" && pwd)
out=$(mkdir -p "${2:?output dir}" && cd "$2" && pwd)
export QT_QPA_PLATFORM=offscreen TESS_SIM_SEED=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/game" "$work/game"
rm -rf "$out/pages" "$out/screens" "$out/cg"
mkdir -p "$out/pages" "$out/screens" "$out/cg"

# More shots than the longest scene has pages; those after the scene has left the story are dropped.
PAGES_PER_SCENE=30
# A scene a choice leads to is reached through its choice (SCENE:PARENT:Y, Y the option's row), so
# that it stands over the room the story leaves it in; a warp would start it over background 0.
SCENES="op maid_1 maid_1_b maid_com_1:maid_1:525 maid_com_2:maid_1:545 maid_2 maid_2_b
        maid_com_3:maid_2:525 maid_com_4:maid_2:545 maid_change_1:maid_2:565 maid_3 maid_3_b maid_4 maid_4_b end_1"

# One sim script per scene: after every shot its state, so that the shot can be named by the
# screen it shows.
for entry in $SCENES; do
  IFS=: read -r scene parent row <<< "$entry"
  {
    echo "until Title 3000"
    if [[ -n $parent ]]; then
      printf 'warp *%s\npages Choice 30000\nuntil Choice 3000\nclick 250 %d\n' "$parent" "$row"
    else
      echo "warp *$scene"
    fi
    echo "until Story 3000"
    for ((n = 1; n <= PAGES_PER_SCENE; n++)); do
      printf 'shot %s/%s.%02d.png\nstate\nclick 400 300\nuntil Story 3000\n' "$work" "$scene" "$n"
    done
  } > "$work/$scene.sim"
  (cd "$work/game" && "$build/tesserine-sim" "$work/$scene.sim" > "$work/$scene.log" 2>&1) || true
  # Keep the pages up to the first shot that is not of the story (or its choice or end notice),
  # dropping a repeat of the same picture (a click on a screen that waits for something else).
  page=0 previous=
  n=0
  while IFS= read -r line; do
    [[ $line == \{* ]] || continue
    n=$((n + 1))
    screen=$(sed -n 's/.*"CurrentScreen":"\([A-Za-z]*\)".*/\1/p' <<< "$line")
    [[ $screen == Story || $screen == Choice || $screen == EndNotice ]] || break
    shot=$(printf '%s/%s.%02d.png' "$work" "$scene" "$n")
    hash=$(sha256sum < "$shot")
    [[ $hash == "$previous" ]] && continue
    previous=$hash page=$((page + 1))
    cp "$shot" "$(printf '%s/pages/%s-%02d.png' "$out" "$scene" "$page")"
    [[ $screen == Story ]] || break
  done < "$work/$scene.log"
done

# The screens around a match, and the gallery with every CG.
cat > "$work/screens.sim" <<EOF
until Title 3000
shot $out/screens/title.png
warp *maid_3
pages MatchIntro 20000
until MatchIntro 3000
shot $out/screens/match-intro.png
draw 0
click 187 241
wait 300
shot $out/screens/match-intro-pick.png
until Match 5000
wait 1100
shot $out/screens/match.png
menu Game_Btn1
wait 1000
shot $out/screens/match-won.png
menu ReSet_Btn
until Title 3000
warp *maid_3
pages MatchIntro 20000
until MatchIntro 3000
click 187 241
until Match 5000
wait 1100
menu Game_Btn2
wait 1000
shot $out/screens/match-lost.png
click 400 300
until Retry 3000
shot $out/screens/retry.png
menu ReSet_Btn
until Title 3000
warp *end_1
pages EndNotice 30000
shot $out/screens/end-notice.png
click 400 300
until Title 3000
click 537 280
until Gallery 3000
shot $out/screens/gallery.png
EOF
for n in 1 2 3 4 5; do
  x=$((122 + 56 * (n - 1) + 23))
  printf 'click %d 135\nuntil GalleryView 3000\nshot %s/cg/cg%d.png\nclick 745 564\nuntil Gallery 3000\n' \
    "$x" "$out" "$n" >> "$work/screens.sim"
done
(cd "$work/game" && "$build/tesserine-sim" "$work/screens.sim" > "$out/screens.log" 2>&1) ||
  echo "content-shots: the screens script failed (see $out/screens.log)" >&2
for n in 1 2 3 4 5; do
  [[ -f $out/cg/cg$n.png ]] && convert "$out/cg/cg$n.png" -filter point -resize 200% "$out/cg/cg$n-2x.png"
done
echo "$(ls "$out/pages" | wc -l) pages, $(ls "$out/screens" | wc -l) screens, $(ls "$out/cg" | wc -l) CG shots in $out"
