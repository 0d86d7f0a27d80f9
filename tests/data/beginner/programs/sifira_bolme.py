toplam = 100
kisi = 0
pay = toplam / kisi
print(pay)
