ad = input("Ad: ")
puan = int(input("Puan: "))
print("Öğrenci:", ad,
      "Puan:", puan
if puan > 90:
    print("Takdir belgesi!")
