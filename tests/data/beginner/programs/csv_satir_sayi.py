import csv

dosya = open("/tmp/talvo_deneme.csv", "w")
yazici = csv.writer(dosya)
yazici.writerow(5)
