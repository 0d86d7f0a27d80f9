giris = int(input("Giriş saati: "))
cikis = int(input("Çıkış saati: "))
dakika = (cikis - giris * 60
ucret = dakika * 2.5
print("Çalışılan süre:", dakika, "dakika")
print("Ücret:", ucret, "TL")
