klasor = "D:\Kayitlar\"
gunler = ["pazartesi", "sali", "carsamba"]
for gun in gunler:
    print(klasor + gun + ".csv")
print("Toplam", len(gunler), "dosya")
