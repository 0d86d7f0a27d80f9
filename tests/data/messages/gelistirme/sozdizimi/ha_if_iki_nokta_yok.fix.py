yas = int(input("Yaşınızı girin: "))
if yas >= 18:
    print("Ehliyet başvurusu yapabilirsiniz.")
else:
    print("Henüz çok gençsiniz.")
