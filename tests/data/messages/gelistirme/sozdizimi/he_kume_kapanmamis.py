renkler = {"kırmızı", "mavi", "yeşil"
secim = input("Bir renk yazın: ")
if secim in renkler:
    print("Bu renk listede var.")
else:
    print("Bu renk listede yok.")
print("Toplam renk:", len(renkler))
