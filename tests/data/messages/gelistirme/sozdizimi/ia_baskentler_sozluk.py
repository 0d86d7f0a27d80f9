baskentler = {"Türkiye": "Ankara",
              "Fransa": "Paris",
              "Japonya": "Tokyo",
              "Mısır": "Kahire"
ulke = input("Bir ülke yazın: ")
if ulke in baskentler:
    print(ulke, "ülkesinin başkenti", baskentler[ulke])
else:
    print("Bu ülkeyi bilmiyorum")
