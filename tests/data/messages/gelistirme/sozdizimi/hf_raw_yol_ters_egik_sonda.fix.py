yedek = "E:\\Yedekler\\"
tarih = input("Tarih (gg-aa-yyyy): ")
tarih = tarih.replace("-", "_")
print("Yedek yeri:", yedek + tarih)
print("Klasör adı uzunluğu:", len(tarih))
