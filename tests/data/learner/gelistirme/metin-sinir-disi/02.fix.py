cumle = "Ali ve Ayşe bu akşam sinemaya gidecek"
kelimeler = cumle.split()
kısaltma = ""
for kelime in kelimeler:
    kısaltma = kısaltma + kelime[:3] + " "
print("Kelime sayısı:", len(kelimeler))
print("Kısaltmalar:", kısaltma)
print("Kısaltma metninin uzunluğu:", len(kısaltma))
