yas = int(input("Kaç yaşındasın? "))
gecen_yil = yas - 1
print("Geçen yıl", gecen_yil, "yaşındaydın.")
