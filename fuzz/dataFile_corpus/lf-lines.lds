PROJ/ONLY
LOADS - 3
ZON1/  blanks  around  /25000
ZON2/0.75
