doğum_yılı = int(input("Doğum yılınız: "))
yaş = 2024 - doğum_yılı
print(f"Bu yıl {yaş} yaşındasınız.")
