yas = int(input("Yaşınız: "))
if yas >= 18:
    print("Ehliyet başvurusu yapabilirsiniz.\nLütfen gerekli belgeleri hazırlayın.")
else:
    print("Henüz başvuru yapamazsınız.")
