rehber = {"Ali": "555 1234", "Ayşe": "555 9876", "Can": "555 4567"}
rehber["Deniz"] = "555 1111"
ara = "Ayşe"
print(ara, "numarası:", rehber[ara])
del rehber["Can"]
isimler = list(rehber.keys())
isimler.sort()
for isim in isimler:
    print(isim.upper(), rehber[isim])
print("Kişi sayısı:", len(rehber))
