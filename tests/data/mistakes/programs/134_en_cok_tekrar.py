oylar = ["mavi", "kırmızı", "mavi", "yeşil", "mavi", "kırmızı"]
sayim = {}
for oy in oylar:
    sayim[oy] = sayim.get(oy, 0) + 1
kazanan = ""
en_cok = 0
for renk in sayim:
    if sayim[renk] > en_cok:
        en_cok = sayim[renk]
        kazanan = renk
print("Kazanan renk:", kazanan, "(", en_cok, "oy )")
