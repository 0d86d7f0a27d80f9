isimler = ["Ali", "", "Ayşe", "  ", "Can"]
sayac = 0
for isim in isimler:
    isim = isim.strip()
if isim == "":
    continue
print("Merhaba", isim)
sayac += 1
print(sayac, "kişi selamlandı.")
