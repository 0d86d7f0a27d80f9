cumle = "Ali ve Ayşe bu akşam sinemaya gidecek"
kelimeler = cumle.split()
kısaltma = ""
for kelime in kelimeler:
    kısaltma = kısaltma + kelime[0] + kelime[1] + kelime[2] + " "
print("Kelime sayısı:", len(kelimeler))
print("Kısaltmalar:", kısaltma)
print("Kısaltma metninin uzunluğu:", len(kısaltma))
