gorulen = set()
ciftler = [[1, 2], [3, 4], [1, 2]]
for c in ciftler:
    gorulen.add(c)
print(len(gorulen))
