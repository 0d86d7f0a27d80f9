# Yaş hesaplama
yas = int(input("Yaşın kaç? "))
gelecek = yas + 10
print("10 yıl sonra" gelecek, "yaşında olacaksın.")
print("20 yıl sonra", yas + 20, "yaşında olacaksın.")
