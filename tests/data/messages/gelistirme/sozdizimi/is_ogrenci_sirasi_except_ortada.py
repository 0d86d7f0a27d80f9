ogrenciler = ["Elif", "Burak", "Selin"]
try:
    sira = int(input("Kaçıncı öğrenci? "))
    print("Öğrenci:", ogrenciler[sira - 1])
except ValueError:
    print("Sayı girmelisiniz.")
except:
    print("Bilinmeyen bir hata oldu.")
except IndexError:
    print("Bu sırada öğrenci yok.")
