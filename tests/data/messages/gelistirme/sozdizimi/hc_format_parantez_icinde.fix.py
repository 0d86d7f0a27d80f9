ad = input("Ad: ")
boy = float(input("Boy (cm): "))
print("{} adlı öğrencinin boyu {:.1f} metredir.".format(ad, boy / 100))
print("Kayıt tamamlandı.")
