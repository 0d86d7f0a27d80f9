kalkis_saat = 07
kalkis_dakika = 45
saat = int(input("Şu an saat kaç? "))
dakika = int(input("Dakika? "))
kalan = (kalkis_saat * 60 + kalkis_dakika) - (saat * 60 + dakika)
if kalan > 0:
    print(kalan, "dakika sonra otobüs kalkacak.")
else:
    print("Otobüsü kaçırdın!")
