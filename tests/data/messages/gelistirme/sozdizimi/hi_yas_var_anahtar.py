isim = input("İsim: ")
var yas = int(input("Yaş: "))
gelecek = yas + 10
print(isim, "10 yıl sonra", gelecek, "yaşında olacak")
print("Doğduğundan beri yaklaşık", yas * 365, "gün geçti")
