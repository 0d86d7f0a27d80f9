yas = int(input("Yaşınız: "))
if yas >= 18:
    print("Ehliyet başvurusu yapabilirsiniz.
Lütfen gerekli belgeleri hazırlayın.")
else:
    print("Henüz başvuru yapamazsınız.")
