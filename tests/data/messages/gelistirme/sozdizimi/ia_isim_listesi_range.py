isimler = ["Ahmet", "Elif", "Can", "Selin"]
for i in range(len(isimler):
    print(i + 1, ". öğrenci:", isimler[i])
print("Toplam öğrenci sayısı:", len(isimler))
print("Son öğrenci:", isimler[-1])
