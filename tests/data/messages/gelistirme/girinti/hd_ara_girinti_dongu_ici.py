adet = int(input("Kaç öğrenci? "))
for i in range(adet):
    ad = input("Ad: ")
      print("Kaydedildi:", ad)
print("Bitti")
