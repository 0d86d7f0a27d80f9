sehirler = ["Ankara", "İzmir", "Bursa", "Trabzon"]
for i in range(len(sehirler):
    print(i + 1, "-", sehirler[i])
print("Toplam", len(sehirler), "şehir")
print("En uzun ad:", max(sehirler, key=len))
