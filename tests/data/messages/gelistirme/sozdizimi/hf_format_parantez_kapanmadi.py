ad = input("Öğrenci: ")
puan = int(input("Puan: "))
print("{} adlı öğrencinin puanı {}".format(ad, puan)
if puan >= 85:
    print("Takdir belgesi alır.")
