sinif = input("Hangi şubedesin? ")
if sinif == 9A:
    print("Sınıf öğretmenin Ayşe Hanım.")
else:
    print("Sınıf öğretmenin Mehmet Bey.")
