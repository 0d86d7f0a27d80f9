ogrenciler = ["Elif", "Burak", "Selin"]
try:
    sira = int(input("Kaçıncı öğrenci? "))
    print("Öğrenci:", ogrenciler[sira - 1])
except ValueError:
    print("Sayı girmelisiniz.")
except IndexError:
    print("Bu sırada öğrenci yok.")
except:
    print("Bilinmeyen bir hata oldu.")
