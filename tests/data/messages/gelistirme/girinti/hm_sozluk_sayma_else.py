metin = input("Bir cümle yazın: ")
sayim = {}
for kelime in metin.split():
    if kelime in sayim:
        sayim[kelime] += 1
  else:
        sayim[kelime] = 1
for k in sayim:
    print(k, ":", sayim[k])
