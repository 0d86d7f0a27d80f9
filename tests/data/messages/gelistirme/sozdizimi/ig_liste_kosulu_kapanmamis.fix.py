while True:
    girdi = input("Sayıları virgülle ayırın: ")
    try:
        sayilar = [int(x) for x in girdi.split(",")]
        break
    except ValueError:
        print("Hepsi sayı olmalı.")
print(f"{len(sayilar)} sayı, toplam {sum(sayilar)}")
