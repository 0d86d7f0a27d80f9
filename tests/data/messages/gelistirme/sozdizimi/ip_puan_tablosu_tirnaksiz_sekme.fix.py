oyuncular = {"Ece": 120, "Burak": 95, "Selin": 150}
print("İsim", "\t", "Puan")
for isim, puan in oyuncular.items():
    print(isim, "\t", puan)
