# A sim script with a screenshot (dir/NNNN.png) after each of its commands, and with -v state=1
# the game's state too; comments and blank lines are dropped.
#   awk -v dir=DIR [-v state=1] -f shot-after-each-command.awk SCRIPT
{ line = $0; sub(/(^|[ \t])#.*$/, "", line) }
line ~ /^[ \t]*$/ { next }
{
  print line
  printf "shot %s/%04d.png\n", dir, ++n
  if (state) print "state"
}
