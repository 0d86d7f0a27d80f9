ziyaretciler = set()
for i in range(3):
    ad = input("Ziyaretçi: ")
    ziyaretciler.add(ad)
print("Farklı ziyaretçi sayısı:", len(ziyaretciler)
print("Liste:", sorted(ziyaretciler))
