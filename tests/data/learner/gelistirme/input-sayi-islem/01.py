print("Gelecek hesaplayıcı")
yas = input("Yaşınız: ")

on_yil_sonra = yas + 10
print("10 yıl sonra", on_yil_sonra, "yaşında olacaksınız.")

if on_yil_sonra >= 18:
    print("O zaman reşit olacaksınız.")
else:
    print("O zaman hâlâ çocuk olacaksınız.")
