renkler = [
    "kırmızı",
    "yeşil",
    "mavi",
]
secim = input("Renk: ")
for r in renkler:
    if r == secim:
        print(r, "listede var")
	break
else:
    print(secim, "listede yok")
