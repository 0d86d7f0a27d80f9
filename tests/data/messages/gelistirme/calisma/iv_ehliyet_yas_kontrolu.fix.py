yas = int(input("Yaşınız: "))
if yas < 18:
    print("Ehliyet alamazsınız.")
else:
    print("Ehliyet başvurusu yapabilirsiniz.")
